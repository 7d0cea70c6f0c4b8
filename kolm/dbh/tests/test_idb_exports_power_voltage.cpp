// The system voltages as stored, for the setter that resends every cabinet: the element's own count
// and values, and a count past the cabinets refused as bad data, not as a broken contract.
#include "kolm/dbh/dbh_cdb_obj.h"

#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

class IdbPowerExportsTest : public IdbTest
{
};

TEST_F(IdbPowerExportsTest, SystemVoltageEntriesByTheElementsCount)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    BYTE* count = idb.GetCDB()->m_data.kolm_SystemVoltage->Bound().data + 3;
    *count = 2;
    ASSERT_EQ(idb.SetSystemVoltage(272.0f, 0), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetSystemVoltage(480.0f, 1), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetSystemVoltage(120.0f, 2), oms_kolm_result_ok); // stored, but past the count
    std::vector<WORD> entries;
    EXPECT_EQ(idb.GetSystemVoltageEntries(entries), oms_kolm_result_ok);
    EXPECT_EQ(entries, (std::vector<WORD>{27200, 48000}));

    *count = 7;
    EXPECT_EQ(idb.GetSystemVoltageEntries(entries), oms_kolm_result_not_ok);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(GetErrorStatus(), 0) << "bad data is recoverable";
    EXPECT_NE(ReadFile(m_errorFile.string()).find("System Voltage: more entries than cabinets"),
              std::string::npos);
}

TEST_F(IdbPowerExportsTest, SystemVoltageEntriesNeedRevision11_0)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_10_0);
    std::vector<WORD> entries{1};
    EXPECT_EQ(idb.GetSystemVoltageEntries(entries), oms_kolm_result_not_ok);
    EXPECT_TRUE(entries.empty());
    EXPECT_NE(ReadFile(m_errorFile.string()).find("GetStructRev() >= oms_kolm_struct_rev_11_0"),
              std::string::npos);
    ClearErrorStatus();
}

} // namespace
