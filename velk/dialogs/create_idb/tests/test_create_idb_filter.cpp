// The IDB object's side of the filter interface: the configuration database's values of a parameter
// come into the dialogs' buffer in the database's order, never past its 255 places.
#include "create_idb_fixture.h"

#include "velk/objects/idb/idb_obj.h"

namespace
{

using create_idb_test::CreateIdbTest;

TEST_F(CreateIdbTest, TheDatabasesCabinetTypesReachTheDialogsBufferInItsOrder)
{
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_NE(idb, nullptr);
    CIDB_ConfigFilter real(idb);
    ConfigParams config;
    std::vector<int> all(CIDB_Obj::kFilterResultRoom, -7);
    void* into = all.data();
    const int found = idb->FilterConfigParams(0, 1, config, 0, 0, &into);
    ASSERT_GT(found, 0);
    int values[ICreateIDB_Filter::kValueRoom + 1];
    std::fill(std::begin(values), std::end(values), -7);
    const int n = real.FilterConfigParams(0, 1, &config, 0, values, 0);
    EXPECT_EQ(n, std::min(found, ICreateIDB_Filter::kValueRoom));
    EXPECT_TRUE(std::equal(values, values + n, all.begin()));
    EXPECT_EQ(values[ICreateIDB_Filter::kValueRoom], -7) << "nothing past the buffer";
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
