// External alarms read back from an IDB whose lists are full store again unchanged: each list takes
// exactly its own inlets, and an entry that a list holds for another list's inlet is not read.
#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

class IdbExtalRoundTripTest : public IdbTest
{
protected:
    static void Delete(ExternalAlarmList& alarms)
    {
        for (ExternalAlarm* a : alarms)
        {
            delete a->text;
            delete a;
        }
        alarms.RemoveAll();
    }
};

TEST_F(IdbExtalRoundTripTest, FullListsReadBackStoreAgainUnchanged)
{
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_35_0;
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, Build(request).image), oms_kolm_result_ok);

    // Sixteen inlets in each primary list, thirty-two in each RE list.
    ExternalAlarmList full;
    for (int inlet = 0; inlet < 192; ++inlet)
        if (inlet < 64 || inlet >= 96)
            full.Add(new ExternalAlarm{BYTE(inlet), DWORD(inlet % 7), 2, new CString("DOOR OPEN"), 1});
    ASSERT_EQ(idb.DBH_SetExtal(full), oms_kolm_result_ok);
    Delete(full);
    const Bytes before = ImageOf(idb);

    MarkLog();
    ExternalAlarmList read;
    idb.GetExtal(read);
    ASSERT_EQ(read.GetSize(), 160);
    EXPECT_EQ(idb.DBH_SetExtal(read), oms_kolm_result_ok);
    Delete(read);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(ImageOf(idb), before);

    // An entry in a list its inlet does not belong to is not read: stored again with the rest, it
    // would overfill the list of its inlet.
    BYTE* const base = Raw(Cdb(idb).kolm_External_Alarms);
    base[4] = 20;
    idb.GetExtal(read);
    ASSERT_EQ(read.GetSize(), 159);
    EXPECT_EQ(read[0]->inletNo, 1);
    EXPECT_EQ(idb.DBH_SetExtal(read), oms_kolm_result_ok);
    Delete(read);
    EXPECT_EQ(ErrorLog().find("failed"), std::string::npos) << ErrorLog();
}

} // namespace
